-- playtest: --overlay first-car
-- The guided first car is detained for what is in its boot, and the till is never opened: the lesson ends with the
-- car all the same, its prompts go, and the clock, which waited for the lesson, goes on.
require "support"
require "shift"

new_game()
read_the_paper()
click("OpenBooth")
wait(1.5)
for _, book in ipairs {"OffenseBook", "RuleBook"} do
  if visible(book .. "/Volume/Close") then click_when_ready(book .. "/Volume/Close") end
end

await_car()
local taught = variable("CurrentDayTimeVar")
click_when_ready("ScanButton")
click_when_ready("BootOption")
click_when_ready("TrunkItem")
click_when_ready("Confiscation/Confiscate")
await_ready("DetainOption")
click("DetainOption")
await_ready("DetainButton")
hold("DetainButton", 2)
-- Ten minutes on the wall clock are a few seconds of play once it runs.
for _ = 1, 200 do
  if variable("CurrentDayTimeVar") - taught > 10 * 60 then break end
  if visible("NextBalloon") then pcall(click, "NextBalloon") end
  wait(0.3)
end
assert(variable("CurrentDayTimeVar") - taught > 10 * 60, "the clock stayed stopped after the first car was detained")
for _, prompt in ipairs {"TillPrompt", "ReceiptPrompt", "BarrierPrompt"} do
  assert(not visible(prompt), prompt .. " is still up after the first car has gone")
end
