-- Earns every kind of penalty, watches the lamps, pages through the slips, and works out the change on the calculator.
-- playtest: --overlay penalties
-- playtest: --overlay penalties --touch --size 1024x768
require "support"
require "shift"

local function lit_lamps()
  local count = 0
  while visible("Lamp/Lit#" .. count + 1) do count = count + 1 end
  return count
end

local function calculate(...)
  for _, name in ipairs {...} do click_when_ready("Calculator/Keys/" .. name) end
  return text("Readout")
end

local function take_payment(class_key)
  charge(class_key)
  click_when_ready("ClosePapers")
  wait(0.5)
end

-- Pages to the end of the slip. A page is given as a part of its reason, and its amount where that is certain.
local function read_slip(pages)
  listen_until("Slip/Reason")
  await_ready("DismissSlip")
  for number, page in ipairs(pages) do
    if number > 1 then click_when_ready("NextPenalty") end
    local reason, cost = table.unpack(page)
    assert(text("Slip/Reason"):find(reason), ("page %d says '%s', not '%s'"):format(number, text("Slip/Reason"), reason))
    assert(not cost or amount("Slip/Amount") == cost, ("'%s' costs %s"):format(reason, text("Slip/Amount")))
    assert(text("Slip/Page") == number .. "/" .. #pages, text("Slip/Page"))
    assert(visible("PreviousPenalty") == (number > 1) and visible("NextPenalty") == (number < #pages))
  end
end

new_game()
click_when_ready("OpenBooth")
click_when_ready("OffenseBook/Volume/Close")
click_when_ready("RuleBook/Volume/Close")

-- The change is worked out right, and then counted wrong.
take_payment("CarKey")
click("DeskCalculator")
assert(calculate("5", "0", "-", "2", "5", "=") == "25")
shot("calculator")
assert(calculate("9", "00", "÷", "7", "=") == "128.571428")
shot("long-number")
assert(calculate("CE") == "0")
click("PutAway")
click("Compartments/Twenties")
click("Compartments/Tens")
assert(lit_lamps() == 0)
let_through()
read_slip {{"till is short", 10}}
assert(lit_lamps() == 1)
shot("one-page")
click("DismissSlip")
wait(0.5)
assert(not visible("Slip/Reason"))

-- A toolbox is seized, which the town hears of, and its owner cannot pay in full.
local goodwill = variable("GoodwillVar")
await_car()
click_when_ready("ScanButton")
click_when_ready("BootOption")
click_when_ready("TrunkItem")
click_when_ready("Confiscation/Confiscate")
await("CONFISCATED")
take_payment("CarKey")
let_through()
read_slip {{"without paying", 10}, {"Lawful goods", 15}}
assert(lit_lamps() == 3 and variable("GoodwillVar") == goodwill - 1)

-- All that is wrong with a van is overlooked. The last slip is left lying, and goes by itself.
await_car()
shot("next-car")
assert(visible("Slip/Reason"))
-- Asking him for his papers attends to him: the slip goes, and nothing lies over his card.
click_when_ready("ScanButton")
click_when_ready("PapersOption")
await_ready("IdentityCard")
wait(1)
shot("papers-after-slip")
assert(not visible("Slip/Reason"), "the slip still lies over his papers")
local card = where("IdentityCard")
for _, point in ipairs {{0.3, 0.3}, {0.7, 0.5}, {0.5, 0.8}} do
  local front = at({card.x + card.w * point[1], card.y + card.h * point[2]}) or "nothing"
  assert(front:find("IdentityCard", 1, true), "his card lies under " .. front)
end
take_payment("CarKey")
give_change()
let_through()
read_slip {{"memo", 15}, {"wrong class", 20}, {"unreadable plate", 10}, {"counterfeit"}, {"overloaded", 10}, {"Contraband", 20}}
click("PreviousPenalty")
assert(text("Slip/Page") == "5/6")
assert(lit_lamps() == 5 and variable("PenaltyCountVar") == 9)
shot("six-pages")

-- A note is pocketed under the driver's eyes, and his plate and papers pass unread.
take_payment("CarKey")
click_when_ready("WalletKey")
wait(0.5)
drag("Payment/Note10", "Purse")
click("DeskCalculator")
wait(0.5)
shot("everything-out")
click("PutAway")
give_change()
let_through()
read_slip {{"wrong day", 10}, {"False papers", 15}, {"saw money", 25}}

-- The till is robbed, and a driver is arrested for nothing.
take_payment("CarKey")
click_when_ready("WalletKey")
wait(0.5)
drag("Compartments/Twenties", "Purse")
click_when_ready("PeekKey")
click_when_ready("DeskTransceiver")
await_ready("DetainButton")
hold("DetainButton", 3)
read_slip {{"No order", 25}, {"from the till", 35}}
assert(variable("PenaltyCountVar") == 14 and variable("ReportCountVar") == 0)
shot("arrest")
