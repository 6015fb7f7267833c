-- playtest: --overlay tour --config cheat
-- The season on an empty road, in English and then from the fourth day in Spanish: each morning's bulletin and paper, the
-- memo, the pause menu, each evening's summary, shop and diary page, the notebook, the saves and the ending. No words are a
-- term's key or reach the edge. With --shots, a picture of each; see tour.lua for the shape. TOUR_LANGUAGES="es,en" in the
-- environment takes the languages the other way round.
require "tour"
require "evenings"

-- Every page of a cutscene that is showing.
local function watch_cutscene(name)
  local page = 0
  for _ = 1, 200 do
    if not visible("SkipCutscene") then return end
    if pcall(await_ready, "NextCutscene", 0.5) then
      page = page + 1
      wait(0.6)
      look(name .. "-" .. page)
      click("NextCutscene")
      wait(0.5)
    end
  end
  error(name .. " never ends")
end

local function close_the_guides()
  for _ = 1, 40 do
    wait(0.4)
    local open = false
    for _, book in ipairs {"RuleBook/Volume/Close", "OffenseBook/Volume/Close"} do
      if visible(book) and pcall(click, book) then open = true end
    end
    if not open and visible("PauseButton") then return end
  end
end

local function morning(day)
  local label = "day" .. day
  local titled = false
  for _ = 1, 300 do
    if visible("ReadMemo") then break end
    if visible("DayNumber") and not titled then
      wait(0.8)
      look(label .. "-title")
      titled = true
    end
    if visible("SkipCutscene") then watch_cutscene(label .. "-news") end
    for _, control in ipairs {"NextLine", "NextBalloon"} do
      if visible(control) then pcall(click, control) end
    end
    wait(0.3)
  end
  await_ready("ReadMemo", 20)
  wait(0.8)
  look(label .. "-paper")
  click("ReadMemo")
  await_ready("OpenBooth")
  wait(0.8)
  look(label .. "-memo")
  click("OpenBooth")
  close_the_guides()
  if day == 1 then
    -- Enough for every bill of a season without takings.
    cheat("CheatAddMoney")
    click_when_ready("MoneyAmount")
    type_text("2000")
    click("AddMoney")
  end
end

local function notebook(day)
  click_when_ready("DiaryBook")
  await_ready("CloseNotebook")
  wait(0.6)
  look("day" .. day .. "-objectives")
  if visible("DiaryTab") then
    click("DiaryTab")
    wait(0.6)
    look("day" .. day .. "-notebook")
  end
  key("Escape")
  wait(0.6)
end

local function evening(day)
  local label = "day" .. day
  listen_until("SummaryContinue")
  wait(3)
  look(label .. "-summary")
  click_when_ready("SummaryContinue")
  wait(1)
  if visible("ShopTab") then
    look(label .. "-shop")
    if visible("SummaryContinue") then click_when_ready("SummaryContinue") end
  end
  for _ = 1, 400 do
    if visible("SkipCutscene") then watch_cutscene(label .. "-cutscene") end
    if visible("CloseDiary") and pcall(await_ready, "CloseDiary", 0.2) then
      wait(18)
      look(label .. "-diary")
      click("CloseDiary")
      wait(0.5)
      while visible("CloseDiary") and pcall(click, "CloseDiary") do wait(0.5) end
      return
    end
    for _, control in ipairs {"Choices/Choice#1", "NextLine", "NextBalloon"} do
      if visible(control) and pcall(click, control) then break end
    end
    wait(0.3)
  end
  error("the diary never came")
end

local first, second = (os.getenv("TOUR_LANGUAGES") or "en,es"):match("(%a+),(%a+)")
to_title()
if first ~= "en" then speak(first) end
click("NewGameButton")
await_ready("SkipCutscene", 20)
click("SkipCutscene")
await_ready("Yes")
look("skip-prompt")
click("Yes")
for day = 1, 10 do
  if day == 4 then
    -- The rest of the season in Spanish, from its save.
    await("DayNumber", 20)
    wait(2)
    reopen()
    to_title()
    speak(second)
    click_when_ready("LoadGameButton")
    await_ready("SaveCard#1")
    wait(0.6)
    look("load")
    click("DeleteSave#1")
    await_ready("No")
    look("delete-prompt")
    click("No")
    await_ready("SaveCard#1")
    click("SaveCard#1")
    await_ready("Yes")
    look("load-prompt")
    click("Yes")
  end
  morning(day)
  if day == 1 or day == 4 then
    await_car()
    key("Escape")
    await_ready("ResumeButton")
    look("pause")
    click("MainMenuButton")
    await_ready("ConfirmMainMenu")
    look("pause-leave")
    key("Escape")
    wait(0.3)
    key("Escape")
    wait(0.6)
  end
  if day == 1 or day == 4 or day == 9 then notebook(day) end
  if day == 1 or day == 4 or day == 9 then play("careful", {cars = 1}) end
  evening(day)
end

-- The last evening's vote and its ending, as far as the thanks.
for _ = 1, 400 do
  if visible("Postcard") then break end
  if visible("SkipCutscene") then watch_cutscene("ending") end
  for _, control in ipairs {"Choices/Choice#1", "NextLine"} do
    if visible(control) and pcall(click, control) then break end
  end
  wait(0.3)
end
await("Postcard", 20)
key("LeftCtrl+LeftShift+L")
await_ready("CloseCredits", 12)
key("LeftCtrl+LeftShift+L")
click("CloseCredits")
await_ready("ThankYouPrompt/Frame/Sheet/Content/Answers/Yes")
wait(0.6)
look("thanks")
click("ThankYouPrompt/Frame/Sheet/Content/Answers/Yes")
to_title()
