-- playtest: --overlay booth
-- The small things on the desk: the reminder on the blind, the calculator by keypad, and the radio's signs of life.
require "support"
require "shift"

new_game()
click_when_ready("OpenBooth")
click_when_ready("Volume/Close")
wait(3)
shot("desk")

-- Closing leaves the tape blank. What is confirmed is written on it, and can be changed.
click_when_ready("ReminderTape")
click_when_ready("ReminderWindow/Frame/Sheet/Close")
wait(0.5)
assert(visible("Unwritten") and not visible("ReminderWindow/Frame"))
for _, words in ipairs {"Vans 40", ", lorries 70"} do
  click_when_ready("ReminderTape")
  wait(0.5)
  type_text(words)
  shot("reminder")
  click_when_ready("Content/Confirm")
  wait(0.8)
end
assert(text("Written") == "Vans 40, lorries 70" and variable("ReminderVar") == text("Written"))

click("Desk/CalculatorButton")
await_ready("PutAway")
for _, name in ipairs {"Keypad7", "Keypad0", "KeypadMinus", "Keypad2", "Keypad5", "KeypadEnter"} do key(name) end
assert(text("Calculator/Readout") == "45")

-- Dragged off, it comes back when the screen changes shape.
local home = where("PutAway").x
local readout = where("Calculator/Readout")
drag({readout.x + 20, readout.y + 20}, {900, 400})
assert(where("PutAway").x > home + 300)
resize(1920, 1440)
wait(0.1)
assert(math.abs(where("PutAway").x - home) < 1)
resize(1920, 1080)
click_when_ready("PutAway")

click_when_ready("DeskRadio")
click_when_ready("RadioPlay")
click_when_ready("CloseRadio")
await("Airwaves")
hover("DeskRadio")
await("DeskRadio/Tooltip/Note")
shot("radio")
