-- playtest: --overlay idle-day
-- playtest: --overlay idle-day --touch --size 1440x1080
-- The evening's page writes itself, the blank one is decorated, and after a restart both are in the notebook.
require "support"
require "shift"
require "stickers"

new_game()
read_the_paper()
click("OpenBooth")
listen_until("SummaryContinue")
click_when_ready("SummaryContinue")
wait(1)
click_when_ready("SummaryContinue")

await("CloseDiary", 20)
wait(4)
shot("writing")
local begun = #text("Ink/Writing")
wait(10)
assert(begun > 0 and #text("Ink/Writing") > begun + 60, "the page does not write itself")
assert(not visible("Decorate"))

click("CloseDiary")
wait(0.4)
click("CloseDiary") -- The second press of a slow double click, which must not turn the page before the stickers are seen.
wait(1)
assert(visible("Decorate") and text("CloseDiary/Face/Label") == "Next day", "the stickers were passed by")
local places = decorate()
click("CloseDiary")
listen_until("ReadMemo")

restart()
load_game()
read_the_paper()
click("OpenBooth")
click_when_ready("RuleBook/Volume/Close")
click_when_ready("DiaryBook")
await_ready("DiaryTab")
shot("objectives")
click("DiaryTab")
wait(0.3)
shot("notebook")
assert_in_place(places)
click("PreviousPage")
await("ToDo/Objectives/Heading")
