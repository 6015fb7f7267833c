-- playtest:
-- playtest: --size 1024x768
-- The title, the settings and the first morning in the booth stay whole at every shape of screen and in both languages.
-- Begun at 4:3, the title is its taller variant, which has to follow the window when it widens. With --shots, this is
-- also their picture book.
require "support"
require "shift"

local SHAPES = {{1920, 1080}, {1920, 1200}, {1024, 768}, {2400, 1080}}

-- Looks at the screen in each shape, and back at 16:9 goes on.
local function look(name, language)
  for _, size in ipairs(SHAPES) do
    resize(size[1], size[2])
    wait(0.3)
    -- Words, that is: the people and things of the booth, and the pictures of its keys, may go on past the edges.
    local things = screen()
    for _, thing in ipairs(things) do
      local is_inside = thing.x > 0 and thing.y > 0 and thing.x + thing.w < size[1] and thing.y + thing.h < size[2]
      if thing.text ~= "" and is_words(thing, things) then
        assert(is_inside, string.format("%s reaches the edge of the screen at %dx%d", thing.path, size[1], size[2]))
      end
    end
    shot(string.format("%s-%s-%dx%d", name, language, size[1], size[2]))
  end
  resize(1920, 1080)
  wait(0.3)
end

local function walk(language)
  to_title()
  look("title", language)
  click("SettingsButton")
  await_ready("LanguageChoice")
  look("settings", language)
  key("Escape")
  await_ready("NewGameButton")
  click("NewGameButton")
  skip_cutscene()
  await_ready("ReadMemo", 20)
  wait(1)
  look("paper", language)
  read_the_paper()
  wait(1)
  look("memo", language)
  click("OpenBooth")
  await_ready("RuleBook/Volume/Close")
  look("guide", language)
  click("RuleBook/Volume/Close")
  await_car()
  look("booth", language)
  click_when_ready("TillKey")
  wait(1)
  look("cash-desk", language)
end

walk("en")
restart()
to_title()
click("SettingsButton")
click_when_ready("LanguageChoice")
click_when_ready("Español")
key("Escape")
walk("es")
