-- Loads the newest save and plays on, until killed.sh stops it.
require "support"

load_game()
play("careful", {days = 10})
