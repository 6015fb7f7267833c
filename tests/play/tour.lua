-- The steps of a picture tour. `require "tour"` makes them global.
--
-- `snap(name)` saves a numbered shot under --shots, and looks over what it shows: no text may touch the window's edge, and no
-- visible text may be the key of a term instead of its words. What it finds is counted in `faults`, and printed.
require "support"
require "shift"

faults = {}
local count = 0

-- A text itself, and not a control that shows the texts inside it.
local function is_words(thing, things)
  for _, other in ipairs(things) do
    if other.path:sub(1, #thing.path + 1) == thing.path .. "/" then return false end
  end
  return true
end

-- The key of a term is a capitalised word, a slash and a name: "Booth/Guide", "Prompt/Till".
local function is_term_key(words)
  return words:match("^%u%a+/%u[%w ']*$") ~= nil
end

local function fault(message)
  faults[#faults + 1] = message
  print("FAULT " .. message)
end

function look_over(name)
  local things = screen()
  local w, h = window_size()
  for _, thing in ipairs(things) do
    -- What rolls past, as the credits do, crosses the edge by design.
    if thing.text ~= "" and is_words(thing, things) and not thing.path:find("/Roll/") then
      local is_inside = thing.x > 0 and thing.y > 0 and thing.x + thing.w < w and thing.y + thing.h < h
      local is_off = thing.x >= w or thing.y >= h or thing.x + thing.w <= 0 or thing.y + thing.h <= 0
      if not is_inside and not is_off then
        fault(string.format("%s: '%s' (%s) reaches the edge", name, thing.text, thing.path))
      end
      if is_term_key(thing.text) then fault(string.format("%s: '%s' shows its key", name, thing.text)) end
    end
  end
end

function snap(name)
  count = count + 1
  local numbered = string.format("%03d-%s", count, name)
  look_over(numbered)
  shot(numbered)
end

-- The run's --size, which the script is told again in TOUR_SIZE, and the language in TOUR_LANGUAGE: "en" or "es".
local w, h = (os.getenv("TOUR_SIZE") or "1920x1080"):match("(%d+)x(%d+)")
function window_size() return tonumber(w), tonumber(h) end
LANGUAGE = os.getenv("TOUR_LANGUAGE") or "en"

-- Clicks the target if it is there to be clicked, and says whether it did.
function try(target, seconds)
  if not pcall(await_ready, target, seconds or 3) then return false end
  return pcall(click, target)
end

-- To the title in the tour's language, chosen as a player would.
function to_language()
  to_title()
  if LANGUAGE == "en" then return end
  click("SettingsButton")
  click_when_ready("LanguageChoice")
  click_when_ready("Español")
  key("Escape")
  await_ready("NewGameButton")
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

function finish()
  print(string.format("%d shots, %d faults", count, #faults))
  for _, message in ipairs(faults) do print("  " .. message) end
end
