-- Every kind of cutscene, played to its end and then skipped: by the held key on a desktop, by the button on a phone.
-- The prologue's captions each show whole and stay for long enough to read.
-- playtest: --overlay cutscenes --scene cinema
-- playtest: --overlay cutscenes --scene cinema --touch --size 1024x768

require "support"

-- The words that each must show, in order, and how many presses see it out.
local PROGRAMME = {
  {"Prologue", presses = 0, "a storm took", "one road", "a kettle", "Mara took the job"},
  {"Trailer", presses = 0, "took the ferry", "one way across", "Count the change", "who passes", "Ten shifts"},
  {"News", presses = 3, "I am Hester Vane", "will not sail", "do so quietly", "the measure sudden"},
  {"Picked", presses = 1, "After supper", "he has been picked"},
  {"PassedOver", presses = 1, "first in the queue", "another hat"},
  {"Kept", presses = 4, "kept the bridge", "a heater", "a new ferry", "Dry at last"},
  {"Away", presses = 3, "twenty past", "exact fare", "has not coughed"},
  {"Sold", presses = 1, "through for nothing"},
  {"Evicted", presses = 1, "it was free"},
  {"Dismissed", presses = 1, "kept the scarf"},
}

local function await_words(words)
  for _ = 1, 150 do
    for _, thing in ipairs(screen()) do
      if thing.text and thing.text:find(words, 1, true) then return end
    end
    wait(0.1)
  end
  error("never shown: " .. words)
end

local function start(name)
  await_ready("Play" .. name, 20)
  click("Play" .. name)
  await_ready("SkipCutscene")
end

for _, cutscene in ipairs(PROGRAMME) do
  local name = cutscene[1]
  start(name)
  for page = 1, #cutscene - 1 do
    if name == "Prologue" then
      follow_caption(cutscene[page + 1], "Scroll/Band", name .. "-" .. page)
    else
      await_words(cutscene[page + 1])
      wait(1.2)
      shot(name .. "-" .. page)
    end
    if name == "Trailer" then assert(hears("trailer"), "the film is silent") end
    if page >= #cutscene - cutscene.presses then
      await_ready("NextCutscene")
      if name == "News" and not TOUCH then
        key("Space") -- as in a conversation
      else
        click("NextCutscene")
      end
    end
  end

  start(name)
  if TOUCH then
    skip_cutscene()
  else
    key("Space", 1.2)
  end
  await_ready("Play" .. name, 2.5)
end
