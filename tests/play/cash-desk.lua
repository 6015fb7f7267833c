-- Everything at the cash desk, one car after another: change, a short payment, a counterfeit, the wallet, flyers, a refusal, a detention.
-- playtest: --overlay desk
-- playtest: --overlay desk --touch --size 1024x768
require "support"
require "shift"

local function shows(target, words)
  for _ = 1, 50 do
    if text(target) == words then return end
    wait(0.1)
  end
  error(("%s shows '%s', not '%s'"):format(target, text(target), words))
end

local function take_payment(sum)
  charge("CarKey")
  shows("PaymentTray/Total", sum)
end

new_game()
click_when_ready("OpenBooth")
click_when_ready("OffenseBook/Volume/Close")
click_when_ready("RuleBook/Volume/Close")

-- Change, by click and by drag. This driver takes a flyer, and leaves a stack of his own.
click_when_ready("Desk/Till", 30)
wait(1)
shot("choose-class")
click_when_ready("CarKey")
click("Compartments/Fifties")
click_when_ready("TakeBackKey")
shows("ChangeTray/Total", "Rb 0")
click("Compartments/Twenties")
drag("Compartments/Fives", "ChangeTray")
shows("ChangeTray/Total", "Rb 25")
drag("AuthorityStack", "PinnedMemo")
shot("reading-a-flyer")
drag("AuthorityFlyer", "ChangeTray")
shot("change")
click_when_ready("PrintKey")
wait(0.6)
shot("printing")
await("BarrierButton/Ready", 30)
hold("BarrierButton", 2.5)
assert(variable("GovernmentFlyerDailyVar") == 1)

-- A short payment, and a flyer that is refused.
take_payment("Rb 20")
click_when_ready("CorrectionKey")
shows("PaymentTray/Total", "Rb 25")
drag("ProtestStack", "ChangeTray")
wait(0.5)
let_through()
assert(variable("DemonstrantFlyerDailyVar") == 0)

-- A counterfeit is replaced, and its fine charged.
take_payment("Rb 50")
drag("LampKey", "Payment/Note50")
shows("DueAmount", "Rb 45")
shot("counterfeit")
click_when_ready("CorrectionKey")
wait(1)
hover("PaymentTray")
shot("genuine")
click("LampKey")
shows("PaymentTray/Total", "Rb 50")
click("Compartments/Fives")

-- This driver keeps a flyer of the demonstrators, who pay for it at once.
local savings = math.tointeger(variable("MoneyVar"))
drag("ProtestStack", "ChangeTray")
click_when_ready("PrintKey")
await("PayNote")
wait(0.5)
shot("flyer-paid")
listen_until("BarrierButton/Ready")
hold("BarrierButton", 2.5)
savings = savings + 4
assert(variable("MoneyVar") == savings and variable("PenaltyCountVar") == 0)

-- A note is pocketed, a coin is given, and the car is turned away.
take_payment("Rb 35")
click_when_ready("WalletKey")
drag("Payment/Note10", "Purse")
shows("Savings", "Rb. " .. savings + 10)
drag("Pockets/Ones", "PaymentTray")
shows("Savings", "Rb. " .. savings + 9)
await("There. It'll do more good than it did me.")
shot("wallet")
click_when_ready("DenyKey")

-- A detention with the money on the desk.
wait(3)
take_payment("Rb 50")
click_when_ready("PeekKey")
shot("peek")
click_when_ready("DeskTransceiver")
await_ready("DetainButton")
hold("DetainButton", 3)
wait(3)
assert(not visible("PrintKey"))
