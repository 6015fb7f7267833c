-- A game begun on a later day through the cheat panel plays that day as a player who reached it finds it.
-- playtest: --config cheat
require "support"

-- Day 7 is Joss's birthday, wanted since the day before: the shop sells the cake, and the careful clerk keeps it.
start_on_day(7)
play("careful", {days = 1})
assert(variable("HadBirthdayVar") == true, "the birthday was missed")
