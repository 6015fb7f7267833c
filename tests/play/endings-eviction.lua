-- Debt after the summary, on the night of the warning, and a retry that is refused.
-- playtest: --overlay empty-road --config cheat
require "evenings"

start_on_day(5)
open_the_booth()
settle_the_summary()
await_ready("Give up", 20)
wait(2)
shot("retry-offer")
assert(visible("The tin is empty"), "the debt was taken for a dismissal")
click("Give up")
watch_until("LeaveGame")
assert(variable("RetryCountVar") == 0)
click("LeaveGame")
to_title()
