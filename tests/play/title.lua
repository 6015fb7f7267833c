-- From the first scene through the title screen into the booth.
-- playtest:
-- playtest: --touch --size 1440x1080
require "support"

to_title()
assert(not where("LoadGameButton").interactable, "there is nothing to load yet")
shot("title")

for _ = 1, 8 do click("Logo") end
wait(1)
assert(text("NextLetter") == "!")
shot("logo")

new_game()
assert(not visible("Logo"))
