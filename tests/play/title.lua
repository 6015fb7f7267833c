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

-- The way out asks first; and once a new game is under way it is gone with the rest of the menu, since the story's
-- Skip comes where it stood.
click("ExitButton")
await("Clock off?")
await_ready("No")
shot("quit-prompt")
click("No")
await_ready("NewGameButton")
click("NewGameButton")
assert(not where("ExitButton").enabled, "the way out still takes a click as the story begins")
restart()
to_title()

for _ = 1, 8 do click("Logo") end
wait(1)
assert(text("NextLetter") == "!")
shot("logo")

new_game()
assert(not visible("Logo"))
