-- The pause menu and the camera in the booth.
-- playtest: --overlay short-shift
-- playtest: --overlay short-shift --touch --size 2400x1080
require "support"
require "shift"

local function clock_runs()
  local before = variable("CurrentDayTimeVar")
  wait(1)
  return variable("CurrentDayTimeVar") ~= before
end

new_game()
read_the_paper()
key("Escape")
wait(0.5)
assert(not visible("ResumeButton"), "there is nothing to pause before the shift")
click("OpenBooth")
await_ready("RuleBook/Volume/Close")
key("Escape")
wait(1)
assert(not visible("ResumeButton"), "Escape belonged to the guide")

await_ready("ScreenshotButton", 30) -- after Mara has said her piece
click("ScreenshotButton")
click("ScreenshotButton")
await("Saved in Pictures/Brennock Screenshots")
wait(0.3)
shot("screenshot")
local taken = pictures()
assert(#taken == 1, "a click during the flash took another picture")
assert(taken[1].bytes:sub(1, 3) == "\xFF\xD8\xFF", "that is no JPEG")
assert(taken[1].w == 1920 and taken[1].h == (TOUCH and 864 or 1080))

key("Escape")
await_ready("ResumeButton")
assert(not clock_runs())
shot("pause")
click("GraphicsTab")
assert(visible("ResolutionChoice") == not TOUCH)
key("Escape")
assert(clock_runs() and not visible("ResumeButton"))

click("PauseButton")
click_when_ready("MainMenuButton")
await_ready("ConfirmMainMenu")
shot("leave")
key("Escape")
click_when_ready("MainMenuButton")
assert(not clock_runs(), "Escape closed more than the question")
click_when_ready("ConfirmMainMenu")
to_title()
