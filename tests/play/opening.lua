-- The language is asked for until it has been answered, only the demo shows its card, the title has its music, and the
-- prologue of a new game can be read in Spanish.
-- playtest: --size 1440x1080
-- playtest: --config demo
require "support"
require "shift"

-- The cards that come up, in order, until the title screen does.
local function watch_cards(language)
  local seen = {}
  for _ = 1, 200 do
    if visible("NewGameButton") then return table.concat(seen, " ") end
    assert(not visible("Confirm"), "the language was asked for again")
    for _, card in ipairs {"DemoCard", "DisclaimerCard"} do
      if seen[#seen] ~= card and visible(card .. "/Body") then
        table.insert(seen, card)
        wait(1)
        shot(card .. "-" .. language)
      end
    end
    wait(0.1)
  end
  error("the title screen never came")
end

await_ready("Confirm")
assert(not hears("music/title"), "the music came before the title")
shot("language")
restart()
click_when_ready("Content/Language")
click_when_ready("Español")
click_when_ready("Confirm")
wait(0.3)
local first = watch_cards("es")
wait(2)
assert(first == (visible("ExtrasButton") and "DisclaimerCard" or "DemoCard DisclaimerCard"), first)

restart()
assert(watch_cards("again") == first)
to_title()
assert(visible("Nueva partida"))
wait(2)
assert(hears("music/title"), "the title screen is silent")
shot("title")

-- Only the demo offers the way to the whole game, and following it leaves the title as it was.
assert(visible("FullGameButton") == (first ~= "DisclaimerCard"))
if visible("FullGameButton") then
  click("FullGameButton")
  wait(0.5)
  assert(visible("Nueva partida"))
end

-- A new game opens on the prologue, whose captions are longest in Spanish: each shows whole and stays to be read.
click("NewGameButton")
for _, words in ipairs {"un temporal", "un solo camino", "una tetera", "Mara aceptó el puesto"} do
  follow_caption(words, "Scroll/Band", "prologue-" .. words)
end
