-- A careless last shift loses the vote. The album remembers the machines.
-- playtest: --config cheat
require "evenings"

start_on_day(10)
play("careless", {days = 1})

to_title()
restart()
click_when_ready("ExtrasButton")
click_when_ready("TalksTab")
hover("TalksPage")
scroll(-5) -- The endings are at the foot.
wait(0.5)
assert(visible("The machines") and not visible("The count"), "a careless last shift kept the bridge")
