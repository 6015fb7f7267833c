-- playtest:
-- A first day read from end to end by somebody slow and honest: the guided car, which the clock waits for, then a dawdle
-- until the shift is over, and the cars that still come, seven in all. That evening pays for tomorrow's food and coal, and
-- two more days like it pay the rent.
require "support"
require "shift"

local RENT = 100 -- Mrs Gault's, asked for on the second morning and taken on the third night

local function serve(class_key)
  charge(class_key)
  if amount("PaymentTray/Total") < amount("DueAmount") then
    click_when_ready("CorrectionKey")
    wait(3)
  end
  give_change()
  let_through()
end

local function figure(line)
  return tonumber(text(line .. "/Sum/Value")) * (visible(line .. "/Sum/Minus") and -1 or 1)
end

new_game()
read_the_paper()
wait(20)
click("OpenBooth")
await_ready("RuleBook/Volume/Close")
wait(30)
click("RuleBook/Volume/Close")

await_car()
local arrived = variable("CurrentDayTimeVar")
wait(20)
charge("CarKey")
wait(20)
let_through()
-- Forty seconds of reading would have been more than an hour on the wall clock. It starts as the barrier goes up.
assert(variable("CurrentDayTimeVar") - arrived < 10 * 60, "the clock ran while the first car was taught")

for _ = 1, 600 do
  if variable("TimeLimitReachedVar") then break end
  if visible("NextBalloon") then click("NextBalloon") end
  wait(1)
end
assert(variable("TimeLimitReachedVar"), "the shift did not end")

-- The lessons that are left, and the Supervisor, who comes last.
for _, class_key in ipairs {"CarKey", "VanKey", "VanKey", "LorryKey", "CarKey", "CarKey"} do serve(class_key) end

listen_until("SummaryContinue")
wait(3)
shot("summary")
assert(variable("PenaltyCountVar") == 0, "an honest shift was penalised")
assert(amount("Takings") == 25 + 25 + 40 + 40 + 65 + 25 + 25, "seven cars were not all that came")
local earned = figure("SalaryLine") + figure("JossLine")

click_when_ready("SummaryContinue")
wait(0.4)
click("SummaryContinue") -- The second press of a slow double click, which must not end the day before the shop is seen.
await_ready("Food for tomorrow")
local savings = figure("SavingsLine")
click("Food for tomorrow")
click_when_ready("Coal for tomorrow")
wait(0.5)
shot("shop")
local left = figure("SavingsLine")
local bill = savings - left
assert(bill > 0 and left >= 0, "tomorrow's food and coal cost Rb " .. bill .. " of Rb " .. savings)
assert(left + 2 * (earned - bill) >= RENT,
  "Rb " .. left .. " and two more days of Rb " .. earned .. " less Rb " .. bill .. " do not pay the rent")
