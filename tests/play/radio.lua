-- On the desk, the paper can be read again, and the radio plays, skips both ways round, pauses, ignores a skip while
-- paused, and plays on once it is put back.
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

-- The tune that the radio is playing, if any.
local function tune()
  for _, clip in ipairs(heard()) do
    if clip:find("^radio/") then return clip end
  end
  return nil
end

local function press(button, expected)
  click(button)
  wait(0.5)
  local playing = tune()
  assert(playing == expected, button .. " left the radio on " .. tostring(playing) .. ", not " .. tostring(expected))
end

press("RadioPlay", "radio/exact-change")
press("RadioNext", "radio/eel-reel")
assert(variable("HasPlayedRadioVar") and visible("Interference"))
shot("radio")
press("RadioPrevious", "radio/exact-change")
press("RadioPrevious", "radio/shipping-forecast")
press("RadioPause", nil)
assert(not visible("Interference"))
press("RadioNext", nil)

press("RadioPlay", "radio/shipping-forecast")
click("CloseRadio")
await_ready("DeskRadio")
click("DeskRadio")
await_ready("RadioPause")
assert(visible("Interference"))
assert(tune() == "radio/shipping-forecast")
