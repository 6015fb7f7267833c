-- A careless last shift loses the vote. The album remembers the machines.
-- playtest: --config cheat
require "evenings"

start_on_day(10)
play("careless", {days = 1})

to_title()
restart()
album_endings()
assert(visible("The machines") and not visible("The count"), "a careless last shift kept the bridge")
