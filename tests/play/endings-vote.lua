-- The last evening: the season's achievement, the vote, the credits and the thanks. Afterwards the album remembers it.
-- playtest: --overlay empty-road --config cheat
require "evenings"

start_on_day(7)
open_the_booth()
settle_the_summary()
await("Achievement: Ten Shifts", 10)
await("NextLine", 20)
wait(2)
shot("vote")
watch_until("Postcard")
key("LeftCtrl+LeftShift+L")
await_ready("CloseCredits", 12) -- They take forty seconds at the usual speed.
key("LeftCtrl+LeftShift+L")
click("CloseCredits")
await_ready("ThankYouPrompt/Frame/Sheet/Content/Answers/Yes")
assert(not visible("One more shift"))
shot("thanks")
click("ThankYouPrompt/Frame/Sheet/Content/Answers/Yes")

to_title()
restart()
click_when_ready("ExtrasButton")
click_when_ready("TalksTab")
wait(0.5)
assert(visible("The count") and not visible("The machines"), "a careful clerk keeps the bridge")
