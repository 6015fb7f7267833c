-- On the desk, the paper can be read again, and the radio plays, skips, pauses, and plays on once it is put back.
-- playtest: --overlay radio
require "support"

new_game()
for _, button in ipairs({"ReadMemo", "OpenBooth", "DeskNewspaper"}) do
  await_ready(button, 20)
  click(button)
end
await_ready("CloseNewspaper")
shot("paper-again")
assert(visible("Lead/Headline"))
click("CloseNewspaper")

await_ready("DeskRadio")
click("DeskRadio")
await_ready("RadioPlay")
assert(not variable("HasPlayedRadioVar"))

click("RadioPlay")
click("RadioNext")
wait(1)
assert(variable("HasPlayedRadioVar") and visible("Interference"))
shot("radio")
click("RadioPause")
assert(not visible("Interference"))

click("RadioPlay")
click("CloseRadio")
await_ready("DeskRadio")
click("DeskRadio")
await_ready("RadioPause")
assert(visible("Interference"))
