-- The monkey from where its seed sends it: seed N begins on the morning of day N % 11, and at 0 where a new player does.
-- `tools/scripts/monkey-run` plays many seeds, each odd one with --touch.
-- playtest: --config cheat --seed 3 --touch --frames 6000
-- playtest: --config cheat --seed 10 --frames 6000
require "support"

local day = SEED % 11
if day > 0 then start_on_day(day) end
play("monkey")
