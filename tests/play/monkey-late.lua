-- The monkey in a booth that has every tool: the lamp, the wallet, flyers, papers, the transceiver and the scanner.
-- playtest: --config cheat --seed 2 --touch
require "support"

start_on_day(8)
play("careful", {cars = 1})
play("monkey", {frames = 20000})
