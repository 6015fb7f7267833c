-- Looking at screens as a newcomer would. `require "tour"` makes these global.
-- The shape is TOUR_SIZE from the environment, such as "1024x768"; without it, 2400 x 1080 on a phone and 1920 x 1080
-- otherwise. TOUR_LANGUAGE, "en" or "es", is the language that `to_language` chooses.
require "support"
require "shift"

local width, height = (os.getenv("TOUR_SIZE") or (TOUCH and "2400x1080" or "1920x1080")):match("(%d+)x(%d+)")
WIDTH, HEIGHT = tonumber(width), tonumber(height)
LANGUAGE = "en"
resize(WIDTH, HEIGHT)

local taken = 0

-- Starts the game again on the same data folder, at the tour's shape.
function reopen()
  restart()
  resize(WIDTH, HEIGHT)
end

-- A term's key that was shown for want of its words: "Diary/Day 1 Text".
local function is_key(words)
  return words:match("^%u[%w ]*%w/%u[%w ]*$") ~= nil
end

-- Fails when words reach the edge of the window or are a term's key, and saves the screen as it is.
-- `edges = false` lets through words that are meant to run past it; the credits' roll always may.
function look(name, edges)
  local things = screen()
  for _, thing in ipairs(things) do
    if thing.text ~= "" and is_words(thing, things) then
      assert(not is_key(thing.text), string.format("%s shows the key '%s' (%s)", thing.path, thing.text, name))
      local inside = thing.x > 0 and thing.y > 0 and thing.x + thing.w < WIDTH and thing.y + thing.h < HEIGHT
      local rolls = edges == false or thing.path:find("/Roll/") ~= nil
      assert(inside or rolls, string.format("%s reaches the edge of the screen (%s)", thing.path, name))
    end
  end
  taken = taken + 1
  shot(string.format("%s-%dx%d%s-%03d-%s", LANGUAGE, WIDTH, HEIGHT, TOUCH and "-touch" or "", taken, name))
end

snap = look

-- Chooses the language in the settings of the title screen, and leaves them.
function speak(language)
  if language == LANGUAGE then return end
  LANGUAGE = language
  click_when_ready("SettingsButton")
  click_when_ready("GeneralTab")
  click_when_ready("LanguageChoice")
  click_when_ready(language == "es" and "Español" or "English")
  key("Escape")
  await_ready("NewGameButton")
end

-- To the title, in the language that TOUR_LANGUAGE names.
function to_language()
  to_title()
  speak(os.getenv("TOUR_LANGUAGE") or "en")
end

-- Clicks the target if it is there to be clicked, and says whether it did.
function try(target, seconds)
  if not pcall(await_ready, target, seconds or 3) then return false end
  return pcall(click, target)
end

-- Pages through an open volume of the guide, with a shot of each page.
function read_volume(book, name)
  for page = 1, 30 do
    snap(name .. "-" .. page)
    if not visible(book .. "/Volume/Next") then return end
    click(book .. "/Volume/Next")
    wait(0.3)
  end
end

-- Lets the careful clerk serve the rest of the shift, with a shot of each car a few seconds in, and one at its end.
function watch_shift(name)
  for n = 1, 60 do
    if visible("SummaryContinue") then break end
    play("careful", {frames = 60 * 5})
    snap(name .. "-" .. n)
    if visible("Slip/Reason") then snap(name .. "-" .. n .. "-slip") end
    if visible("SummaryContinue") then break end
    play("careful", {cars = 1})
  end
  listen_until("SummaryContinue")
end

-- Opens each prop of the desk that is there, {opener, closer, name}, shoots it, and closes it again. `open(name)` may
-- look further while it is open.
function look_at_props(props, open)
  for _, prop in ipairs(props) do
    local opener, closer, name = table.unpack(prop)
    if try(opener) then
      wait(0.8)
      snap(name)
      if open then open(name) end
      try(closer)
      wait(0.5)
    end
  end
end

-- The summary, then the shop and its accounts where the day has them.
function close_the_day()
  wait(3)
  snap("summary")
  click_when_ready("SummaryContinue")
  wait(1.5)
  if visible("SummaryContinue") then
    snap("shop")
    if try("AccountsTab", 1) then
      wait(0.3)
      snap("accounts")
    end
    click_when_ready("SummaryContinue")
  end
end

function finish()
  print(string.format("%d shots", taken))
end
