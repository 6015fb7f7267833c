-- The steps that most play-tests begin with. `require "support"` makes them global.

-- From the start of the program to the title screen, in English on a first run, ready for a click.
function to_title()
  for _ = 1, 200 do
    if visible("NewGameButton") then break end
    if visible("LanguageWindow/Frame/Sheet/Content/Confirm") then key("Return") end
    wait(0.1)
  end
  await_ready("NewGameButton", 20)
end

-- Whether a source is playing that clip loud enough to hear.
function hears(clip)
  for _, playing in ipairs(heard()) do
    if playing == clip then return true end
  end
  return false
end

-- Waits out the change of scene that follows a start.
local function leave_title()
  for _ = 1, 100 do
    wait(0.1)
    if not visible("NewGameButton") then return wait(0.7) end
  end
  error("the title screen is still there")
end

-- Skips the cutscene that is playing or about to, and waits until it has gone.
function skip_cutscene()
  await_ready("SkipCutscene", 20)
  click("SkipCutscene")
  await_ready("Yes")
  click("Yes")
  for _ = 1, 50 do
    wait(0.1)
    if not visible("SkipCutscene") then return end
  end
  error("the cutscene is still there")
end

-- From the start of the program to the first morning in the booth.
function new_game()
  to_title()
  click("NewGameButton")
  skip_cutscene()
  leave_title()
end

-- Picks an entry of the cheat panel, by its name ("CheatAddMoney"). The run needs `--config cheat`.
function cheat(entry)
  key("LeftCtrl+LeftShift+G")
  await_ready(entry)
  click(entry)
end

-- From the start of the program to the morning of that day. The run needs `--config cheat`.
function start_on_day(day)
  to_title()
  cheat("CheatChooseDay")
  await_ready("NewGameButton")
  click("NewGameButton")
  await_ready("DayChoice")
  if day > 1 then
    click("DayChoice")
    -- The rows count from naught, and read the same in every language by their names.
    await_ready("Option" .. (day - 1))
    click("Option" .. (day - 1))
  end
  await_ready("StartOnDay")
  click("StartOnDay")
  leave_title()
end

-- From the start of the program into a save: the newest, or the one on that card.
-- Gives the date that the card shows.
function load_game(card)
  to_title()
  click("LoadGameButton")
  local target = "SaveCard#" .. (card or 1)
  await_ready(target)
  local date = card_date(card or 1)
  click(target)
  await_ready("Yes")
  click("Yes")
  leave_title()
  return date
end

-- The save date on a card of the load window that shows.
function card_date(number)
  local card
  for _, thing in ipairs(screen()) do
    if thing.path:match("/SaveCard/Card/Number$") then card = tonumber(thing.text) end
    if card == number and thing.path:match("/Card/.*/Date$") then return thing.text end
  end
  error("card " .. number .. " shows no date")
end

-- A text itself, and not a control that shows the texts inside it: one of `things`, which `screen()` gives.
function is_words(thing, things)
  for _, other in ipairs(things) do
    if other.path:sub(1, #thing.path + 1) == thing.path .. "/" then return false end
  end
  return true
end

-- Answers and moves on through whatever plays, a conversation or a cutscene, until the target is ready.
function listen_until_ready(target, tries)
  for _ = 1, tries or 100 do
    if pcall(await_ready, target, 0.4) then return end
    for _, control in ipairs {"Choices/Choice#1", "NextLine", "NextCutscene"} do
      if pcall(click, control) then break end
    end
  end
  await_ready(target)
end

-- The album's conversations, scrolled to their foot, where the endings are.
function album_endings()
  click_when_ready("ExtrasButton")
  click_when_ready("TalksTab")
  hover("TalksPage")
  scroll(-5)
  wait(0.5)
end

-- Follows the caption with these words from when it shows until it has gone. It must lie whole inside `frame`, a pixel off
-- its edges, within half a second of showing, and stay so for as long as a slow reader needs: 15 letters a second and one
-- more second. Whatever is cut off by the frame or the window makes the box that `screen()` gives touch their edge.
function follow_caption(words, frame, shot_name)
  local function caption()
    for _, thing in ipairs(screen()) do
      if thing.text and thing.text:find(words, 1, true) then return thing end
    end
  end
  local function whole(box, outer)
    local edge = 1 -- A pixel clear, as a cut box can end a hair inside the edge that cuts it.
    return box.x >= outer.x + edge and box.y >= outer.y + edge and box.x + box.w <= outer.x + outer.w - edge and
             box.y + box.h <= outer.y + outer.h - edge
  end
  local shown = caption()
  for _ = 1, 150 do
    if shown then break end
    wait(0.1)
    shown = caption()
  end
  assert(shown, "never shown: " .. words)
  local reading = utf8.len(shown.text) / 15 + 1
  local age, first_whole, last_whole = 0, nil, nil
  while shown and age < 60 do
    if whole(shown, where(frame)) then
      first_whole = first_whole or age
      assert(not last_whole or last_whole >= age - 0.15, string.format("'%s' is cut again after %.1f s", words, age))
      last_whole = age
    end
    if shot_name and age >= 1.2 and age < 1.3 then shot(shot_name) end
    wait(0.1)
    age = age + 0.1
    shown = caption()
  end
  assert(first_whole and first_whole <= 0.5, string.format("'%s' is not whole in %s when it shows", words, frame))
  assert(last_whole - first_whole >= reading,
         string.format("'%s' is whole for %.1f s, and a slow reader needs %.1f s", words, last_whole - first_whole, reading))
end
