-- The monkey in a booth that has every tool: the lamp, the wallet, flyers, papers, the transceiver and the scanner.
-- playtest: --config cheat --seed 2 --touch
require "support"

start_on_day(8)
local goodwill = variable("GoodwillVar")
play("careless", {cars = 1})
assert(variable("GoodwillVar") < goodwill, "nobody saw the careless clerk pocket a note")
play("monkey", {frames = 20000})
