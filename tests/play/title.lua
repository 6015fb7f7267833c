-- From the first scene through the title screen into the booth.
-- playtest:
-- playtest: --touch --size 1440x1080
require "support"

to_title()
assert(not where("LoadGameButton").interactable, "there is nothing to load yet")
shot("title")

-- A window over the title takes the clicks that would reach its buttons.
click("SettingsButton")
await_ready("ResumeButton")
local ok, message = pcall(click, "NewGameButton")
assert(not ok and message:find("NewGameButton' is covered by 'Title/Windows/SettingsWindow", 1, true), message)
click("ResumeButton")
await_ready("NewGameButton")

for _ = 1, 8 do click("Logo") end
wait(1)
assert(text("NextLetter") == "!")
shot("logo")

new_game()
assert(not visible("Logo"))
