-- The cheat panel: a chosen day, money and items. Its speed is tried on the credits, in endings-vote.lua.
-- playtest: --config cheat
require "support"

start_on_day(3)
assert(variable("DayNumberVar") == 3)

local function add(entry, field, amount, button)
  cheat(entry)
  await_ready(field)
  click(field)
  type_text(amount)
  shot(field)
  click(button)
end

wait(6)
local money = variable("MoneyVar")
add("CheatAddMoney", "MoneyAmount", "250", "AddMoney")
assert(variable("MoneyVar") == money + 250 and not visible("AddMoney"))
add("CheatAddItem", "ItemAmount", "3", "AddItem")
assert(not visible("AddItem"))
wait(0.6)
assert(text("Notification/Slip/Message"):find("Tin of soup.*x3"), "the item did not arrive")
shot("item-added")
