-- The monkey in a booth that has every tool: the lamp, the wallet, flyers, papers, the transceiver and the scanner.
-- playtest: --config cheat --seed 2 --touch
require "support"

start_on_day(8)
local savings = variable("MoneyVar")
play("careless", {cars = 1})
assert(variable("MoneyVar") > savings, "the careless clerk pocketed nothing")
play("monkey", {frames = 20000})
