-- What a player may leave on the screen, for the careful clerk to tidy away: the memo dragged to the edge of a wide
-- window that then narrows, its list of every rule over the keys, and the guide open.
-- playtest: --config cheat --size 3440x1440
require "support"
require "shift"

start_on_day(10)
read_the_paper()
click("OpenBooth")
await_car()
click_when_ready("GuideBook")
click_when_ready("TillKey")
click_when_ready("PinnedMemo")
click_when_ready("AllRulesButton")
wait(0.5)
drag("MemoWindow", {3435, 720})
resize(1920, 1080)
wait(0.5)
assert(where("CloseMemo").interactable, "the memo's close button is out of reach")
shot("left-open")
play("careful", {cars = 2})
