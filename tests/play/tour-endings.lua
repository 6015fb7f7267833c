-- playtest: --overlay empty-road
-- The bad shifts of a season in both languages: the warning, the offer of a chance, the voucher and the sack. No words are a
-- term's key or reach the edge. With --shots, a picture of each; see tour.lua for the shape.
require "tour"
require "evenings"

local function retry()
  open_the_booth()
  await_ready("RetryPrompt/Frame/Sheet/Content/Answers/Yes", 20)
  wait(1)
  look("retry-offer")
  click("RetryPrompt/Frame/Sheet/Content/Answers/Yes")
  watch_until("TakeVoucher")
  look("voucher")
  click("TakeVoucher")
  settle_the_summary()
  listen_until("ReadMemo")
end

local function season()
  new_game()
  open_the_booth()
  await("NextLine", 20)
  wait(2)
  look("warning")
  settle_the_summary()
  retry()
  retry()
  open_the_booth()
  watch_until("LeaveGame")
  look("game-over")
  click("LeaveGame")
  to_title()
end

season()
speak("es")
season()
