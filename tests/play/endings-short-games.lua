-- The demo ends with its thanks. An exhibition asks once for the stool back, and the visitor may play on.
-- playtest: --overlay empty-road --config demo
-- playtest: --overlay empty-road --config exhibition
require "evenings"

new_game()
open_the_booth()
settle_the_summary()
watch_until("Clock off")
shot("short-game")

if variable("IsDemoModeVar") then
  assert(not visible("One more shift"))
  click("Clock off")
  to_title()
else
  click("One more shift")
  read_the_paper()
  assert(variable("DayNumberVar") == 2)
end
