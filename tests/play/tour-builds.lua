-- playtest: --overlay empty-road --config demo
-- playtest: --overlay empty-road --config exhibition
-- The demo and the exhibition stand in both languages: their title, the trailer, the challenge and its end (and its warning,
-- on a road where the shift lasts long enough), the prologue and the question at the end of a short game. No words are a
-- term's key or reach the edge. With --shots, a picture of each; see tour.lua for the shape.
require "tour"
require "evenings"

local exhibition = variable("IsExpoModeVar")

local function title_screen()
  for _ = 1, 200 do
    if visible("NewGameButton") then break end
    if visible("LanguageWindow/Frame/Sheet/Content/Confirm") then key("Return") end
    if visible("DemoCard/Body") then
      wait(1)
      look("demo-card")
      await("DisclaimerCard/Body")
    end
    wait(0.1)
  end
  to_title()
  wait(1)
  look("title")
end

local function trailer()
  await("Invitation", 40)
  wait(3)
  look("trailer", false)
  click {WIDTH / 2, HEIGHT / 2}
  await_ready("ChallengeButton", 3)
end

local function challenge()
  click("ChallengeButton")
  open_the_booth()
  for _ = 1, 300 do
    if visible("SummaryContinue") then break end
    if visible("StillHere") then
      wait(1)
      look("challenge-warning")
      click("StillHere")
    end
    wait(1)
  end
  settle_the_summary()
  await_ready("ThankYouPrompt/Frame/Sheet/Content/Answers/Yes", 20)
  wait(1)
  look("challenge-end")
  click("ThankYouPrompt/Frame/Sheet/Content/Answers/Yes")
  to_title()
end

local function short_game()
  click("NewGameButton")
  await_ready("SkipCutscene", 20)
  for page = 1, 4 do
    wait(page == 1 and 4 or 7)
    look("prologue-" .. page, false)
  end
  if visible("SkipCutscene") then skip_cutscene() end
  open_the_booth()
  settle_the_summary()
  watch_until("Answers/Yes")
  look("short-game-end")
  click("Answers/Yes")
  to_title()
end

local function walk()
  title_screen()
  if exhibition then
    trailer()
    challenge()
  end
  short_game()
end

walk()
speak("es")
walk()
