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

-- Picks an entry of the cheat panel. The run needs `--config cheat`.
function cheat(entry)
  key("LeftCtrl+LeftShift+G")
  await_ready(entry)
  click(entry)
end

-- From the start of the program to the morning of that day. The run needs `--config cheat`.
function start_on_day(day)
  to_title()
  cheat("Choose the first day")
  await_ready("NewGameButton")
  click("NewGameButton")
  await_ready("DayChoice")
  if day > 1 then
    click("DayChoice")
    await_ready("Day " .. day)
    click("Day " .. day)
  end
  await_ready("StartOnDay")
  click("StartOnDay")
  leave_title()
end

-- From the start of the program into a save: the newest, or the one on that card.
function load_game(card)
  to_title()
  click("LoadGameButton")
  local target = "SaveCard#" .. (card or 1)
  await_ready(target)
  click(target)
  await_ready("Yes")
  click("Yes")
  leave_title()
end
