-- Mara takes the surveyor's offer on the night before the vote, and leaves by the first bus. The album remembers it.
-- playtest: --overlay empty-road --config cheat
require "evenings"

start_on_day(6)
open_the_booth()
settle_the_summary()
listen_until("ReadMemo") -- Of the two answers, the second says yes.
assert(variable("AcceptedSurveyJobVar"), "the offer was not taken")

open_the_booth()
settle_the_summary()
listen_until("Ten days I've watched other people go somewhere. It's my turn in the queue.")
shot("away")
watch_until("Postcard")
key("LeftCtrl+LeftShift+L")
await_ready("CloseCredits", 12)
key("LeftCtrl+LeftShift+L")
click("CloseCredits")
await_ready("ThankYouPrompt/Frame/Sheet/Content/Answers/Yes")
click("ThankYouPrompt/Frame/Sheet/Content/Answers/Yes")

to_title()
restart()
album_endings()
assert(visible("The first bus") and not visible("The count"), "the bus left without her")
