-- A picture tour of a late day, with every tool on the desk: the guide's new pages, papers, inspection, the scale, the boot
-- scan, the lamp, the wallet, flyers, the transceiver, and the shift played out to the evening. TOUR_DAY picks the day.
-- The run needs `--config cheat`.
require "tour"

local DAY = tonumber(os.getenv("TOUR_DAY") or "9")

to_language()
start_on_day(DAY)
await("DayNumber", 20)
wait(1.2)
snap("day-title")
listen_until("ReadMemo")
wait(1)
snap("paper")
read_the_paper()
wait(1)
snap("memo")
click("OpenBooth")
wait(1.5)
snap("guides")
for _, book in ipairs {"OffenseBook", "RuleBook"} do
  if visible(book .. "/Volume/Close") then
    read_volume(book, book)
    click_when_ready(book .. "/Volume/Close")
    wait(0.5)
  end
end

-- The guide from its cover, every chapter.
await_car()
snap("first-car")
if try("GuideBook") then
  wait(0.8)
  snap("guide-again")
  for tab = 1, 8 do
    if tab > 1 and not try("Tab#" .. tab, 1) then break end
    wait(0.3)
    for _, book in ipairs {"OffenseBook", "RuleBook"} do
      if visible(book .. "/Volume/Close") then read_volume(book, "guide-tab" .. tab .. "-" .. book) end
    end
  end
  for _, book in ipairs {"OffenseBook", "RuleBook"} do try(book .. "/Volume/Close", 1) end
  wait(0.5)
end
look_at_props({
  {"DeskRadio", "CloseRadio", "radio"}, {"DeskNewspaper", "CloseNewspaper", "paper-again"},
  {"Desk/CalculatorButton", "PutAway", "calculator"}, {"ReminderTape", "ReminderWindow/Frame/Sheet/Close", "reminder"},
  {"DeskTransceiver", "CloseMemo", "transceiver"}, {"DiaryBook", "CloseNotebook", "diary"},
}, function(name)
  if name == "radio" and try("RadioPlay", 1) then
    wait(0.5)
    snap("radio-playing")
  end
end)
if try("PinnedMemo") then
  wait(0.5)
  snap("pinned-memo")
  if try("AllRulesButton", 1) then
    wait(0.5)
    snap("all-rules")
  end
  if try("HandsetButton", 1) then
    wait(0.5)
    snap("handset")
  end
  try("CloseMemo")
  wait(0.5)
end

-- The first car, looked at with every tool.
if try("ScanButton") then
  wait(1.3)
  snap("scanning")
  wait(2)
  snap("scanned")
  if try("BootOption", 2) then
    wait(0.8)
    snap("boot")
    if try("TrunkItem", 2) then
      wait(0.5)
      snap("boot-item")
    end
    try("CloseBoot", 1)
    wait(0.5)
  end
end
click_when_ready("TillKey")
wait(1)
snap("till")
click_when_ready("CarKey")
wait(2)
snap("paid")
if try("PapersButton", 1) then
  wait(1)
  snap("papers")
  if try("PenButton", 1) then
    wait(0.5)
    snap("papers-pen")
    try("PenButton")
  end
  try("ClosePapers")
  wait(0.5)
end
if try("InspectButton") then
  wait(0.8)
  snap("inspect")
  for tab = 1, 6 do
    if not try("Tab#" .. tab, 1) then break end
    wait(0.3)
    snap("inspect-tab" .. tab)
  end
  try("InspectButton")
  wait(0.5)
end
if try("LampKey") then
  wait(0.5)
  snap("lamp")
  try("LampKey")
end
if try("WalletKey") then
  wait(0.8)
  snap("wallet")
  try("ShutWallet")
end
if try("DeskCalculator") then
  wait(0.5)
  snap("calculator-on-desk")
  try("PutAway")
end

-- Charged as a car, whatever it is, so that the next car brings a slip if it was not.
try("PrintKey")

-- The rest of the shift, by the careful clerk.
watch_shift("shift")
close_the_day()
for n = 1, 40 do
  if visible("ReadMemo") or visible("NewGameButton") then break end
  wait(1.5)
  snap("evening-" .. n)
  for _, control in ipairs {"Choices/Choice#1", "NextLine", "NextBalloon", "NextCutscene"} do
    if visible(control) and pcall(click, control) then break end
  end
  if visible("CloseDiary") then try("CloseDiary") end
end
finish()
