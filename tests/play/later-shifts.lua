-- playtest: --overlay later-shifts
-- The lessons of the second and third days can be passed without a penalty, and the rent is paid.
require "support"
require "shift"

local function open_the_booth(books)
  read_the_paper()
  wait(1)
  shot("memo")
  click("OpenBooth")
  wait(1.5)
  shot("guides")
  for _, book in ipairs(books) do click_when_ready(book .. "/Volume/Close") end
end

-- Holds what is wrong against the newest page of the offence guide.
local function prove(evidence)
  await_car()
  click_when_ready("InspectButton")
  click_when_ready(evidence)
  click_when_ready("OffenseRow")
  wait(1)
  shot("verdict")
  wait(2)
  click_when_ready("InspectButton")
  wait(1)
end

local function ask_for_the_rest()
  if amount("PaymentTray/Total") < amount("DueAmount") then
    click_when_ready("CorrectionKey")
    wait(3)
  end
end

local function close_the_day()
  assert(variable("PenaltyCountVar") == 0, "a right call was penalised")
  listen_until("SummaryContinue")
  wait(3)
  shot("summary")
  click_when_ready("SummaryContinue")
  wait(1)
  click_when_ready("SummaryContinue")
  listen_until("ReadMemo")
end

new_game()
local savings = variable("MoneyVar")
open_the_booth {"RuleBook", "OffenseBook"}
prove("Plate")
charge("CarKey")
assert(amount("FineAmount") == 15)
ask_for_the_rest()
give_change()
let_through()

charge("CarKey")
click("DenyKey")

charge("CarKey")
let_through()
close_the_day()

open_the_booth {"OffenseBook"}
prove("Scale")
charge("VanKey")
assert(amount("FineAmount") == 30)
ask_for_the_rest()
give_change()
let_through()
close_the_day()

-- Odo's eel saves one of the two suppers.
local WAGES, JOSS, FOOD, COAL, RENT = 13 + 14, 30, 40, 25, 50
assert(variable("MoneyVar") == savings + WAGES + 2 * (JOSS - COAL) - FOOD - RENT)
assert(variable("MissedBillsVar") == 0)
