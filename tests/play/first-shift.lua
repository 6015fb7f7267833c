-- playtest: --overlay short-shift
-- playtest: --overlay short-shift --touch --size 2400x1080
-- One honest shift from the title screen to the next morning, and both of its checkpoints loaded again.
require "support"
require "shift"

new_game()
local savings = variable("MoneyVar")
await_ready("ReadMemo", 20)
wait(1)
shot("paper")
read_the_paper()
wait(1)
shot("memo")
click("OpenBooth")
await_ready("RuleBook/Volume/Close")
shot("guide")
click("RuleBook/Volume/Close")

local tolls = 0
for car, class_key in ipairs {"CarKey", "CarKey", "VanKey", "VanKey"} do
  charge(class_key)
  tolls = tolls + amount("DueAmount")
  give_change()
  shot("desk-" .. car)
  let_through()
  shot("barrier-" .. car)
end
assert(tolls == 25 + 25 + 40 + 40)
assert(variable("PenaltyCountVar") == 0, "an honest shift was penalised")

local function close_the_day()
  click_when_ready("SummaryContinue")
  wait(1)
  shot("shop")
  click_when_ready("SummaryContinue")
  await("NextLine", 20)
  wait(2)
  shot("home")
  listen_until("ReadMemo")
  return variable("MoneyVar")
end

listen_until("SummaryContinue")
wait(3)
shot("summary")
local SALARY, JOSS, FOOD, COAL = tolls / 5, 15, 40, 25
local expected = savings + SALARY + JOSS - FOOD - COAL

restart()
load_game()
assert(close_the_day() == expected, "the summary was booked wrongly")

restart()
load_game()
read_the_paper()
wait(1)
shot("second-morning")
assert(variable("MoneyVar") == expected, "the morning's save lost money")
