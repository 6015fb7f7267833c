-- Four bad shifts: a warning that lets the day go on, both retries, and the sack. The count survives a restart.
-- playtest: --overlay empty-road
require "evenings"

local NIGHTS_KEEP_AND_A_LITTLE = 65 + 40

local function retry(count)
  open_the_booth()
  click_when_ready("Ask for a chance")
  watch_until("TakeVoucher")
  assert(tonumber(text("Voucher/Amount")) == NIGHTS_KEEP_AND_A_LITTLE - variable("PurseVar"))
  shot("voucher")
  click("TakeVoucher")
  await("SummaryContinue", 20)
  assert(variable("PurseVar") == NIGHTS_KEEP_AND_A_LITTLE and variable("RetryCountVar") == count)
  settle_the_summary()
  listen_until("ReadMemo")
end

new_game()
open_the_booth()
await("NextLine", 20)
wait(2)
shot("warning")
settle_the_summary()
assert(variable("WarnedByPellVar"))

retry(1)
restart()
load_game()
retry(2)

open_the_booth()
watch_until("LeaveGame")
shot("game-over")
click("LeaveGame")
to_title()
