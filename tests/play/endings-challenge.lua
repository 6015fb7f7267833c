-- A challenge is one shift, and ends with its own thanks. The visitor who waits for the evening is still there.
-- playtest: --overlay empty-road --config exhibition
require "evenings"

to_title()
click_when_ready("ChallengeButton")
open_the_booth()
assert(variable("IsChallengeModeVar"))
for _ = 1, 300 do
  if visible("SummaryContinue") then break end
  if visible("StillHere") then click("StillHere") end
  wait(1)
end
settle_the_summary()
await("Shift over", 20)
await_ready("ThankYouPrompt/Frame/Sheet/Content/Answers/Yes")
wait(1)
shot("challenge-over")
assert(not visible("One more shift"))
assert(not visible("Achievement: Ten Shifts"), "one shift was counted as the season")
click("ThankYouPrompt/Frame/Sheet/Content/Answers/Yes")
to_title()
