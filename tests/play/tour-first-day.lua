-- A picture tour of the first day, as a new player meets it: the paper, the memo, the guide, the guided first car, the cash
-- desk, the barrier, a penalty slip, the desk's props, the summary, the shop and the evening at home.
require "tour"

to_language()
click("NewGameButton")
skip_cutscene()
await("DayNumber", 20)
wait(1.2)
snap("day-title")
await_ready("ReadMemo", 20)
wait(1)
snap("paper")
read_the_paper()
wait(1)
snap("memo")
click("OpenBooth")
await_ready("RuleBook/Volume/Close")
wait(0.5)
read_volume("RuleBook", "guide")
click("RuleBook/Volume/Close")

-- The guided first car, one prompt at a time.
for _ = 1, 100 do
  if visible("TillPrompt") then break end
  if visible("NextBalloon") then pcall(click, "NextBalloon") end
  wait(0.3)
end
wait(1)
snap("first-car")
click_when_ready("TillKey")
wait(1)
snap("first-car-till")
click_when_ready("CarKey")
wait(2)
snap("first-car-paid")
click_when_ready("PrintKey")
wait(0.5)
snap("first-car-printing")
listen_until("BarrierButton/Ready")
wait(0.5)
snap("first-car-barrier")
hold("BarrierButton", 2.5)
wait(0.8)
snap("first-car-leaving")

-- The second car is given too much change, which a slip tells of.
await_car()
snap("second-car")
charge("CarKey")
snap("change-due")
-- Its compartment may still be moving under the driver's hint, so it is clicked without waiting for rest.
for _ = 1, 30 do
  if pcall(click, "Compartments/Tens") then break end
  if visible("NextBalloon") then pcall(click, "NextBalloon") end
  wait(0.5)
end
wait(0.5)
snap("change")
if not pcall(let_through) then play("careful", {cars = 1}) end
if pcall(listen_until, "Slip/Reason") then
  wait(1)
  snap("slip")
  try("DismissSlip")
end

-- The props of the desk, while the next car waits.
await_car()
look_at_props {
  {"DeskRadio", "CloseRadio", "radio"}, {"DeskNewspaper", "CloseNewspaper", "paper-again"},
  {"PinnedMemo", "CloseMemo", "pinned-memo"}, {"Desk/CalculatorButton", "PutAway", "calculator"},
  {"ReminderTape", "ReminderWindow/Frame/Sheet/Close", "reminder"}, {"GuideBook", "RuleBook/Volume/Close", "guide-again"},
}

-- The rest of the shift, by the careful clerk.
watch_shift("shift")
close_the_day()
for n = 1, 30 do
  if visible("ReadMemo") then break end
  wait(1.5)
  snap("evening-" .. n)
  for _, control in ipairs {"Choices/Choice#1", "NextLine", "NextBalloon", "NextCutscene"} do
    if visible(control) and pcall(click, control) then break end
  end
  if visible("CloseDiary") then
    snap("diary")
    try("CloseDiary")
  end
end
finish()
