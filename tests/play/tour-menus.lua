-- playtest: --config cheat
-- playtest: --config cheat --touch
-- The first run's questions, the title, the settings and the extras, locked and then opened, in both languages: no words are
-- a term's key or reach the edge. With --shots, a picture of each; see tour.lua for the shape.
require "tour"
require "stickers"

-- Clicks through a replayed conversation or cutscene until `target` is ready again.
local function open_extras(tab)
  click_when_ready("ExtrasButton")
  click_when_ready(tab)
  wait(0.6)
end

local function credits()
  click_when_ready("OpenContents")
  await_ready("ToCredits")
  look("contents")
  click("ToCredits")
  await("Postcard")
  wait(4)
  look("credits-start", false)
  key("LeftCtrl+LeftShift+L")
  wait(4)
  look("credits-roll", false)
  await_ready("CloseCredits", 40)
  key("LeftCtrl+LeftShift+L")
  wait(1)
  look("credits-end", false)
  click("CloseCredits")
  click_when_ready("ToScenes")
  wait(0.6)
end

local function extras(locked)
  local state = locked and "locked" or "open"
  open_extras("ScenesTab")
  look("scenes-" .. state)
  for _, tab in ipairs {"TalksTab", "FlyersTab", "DiaryTab"} do
    click_when_ready(tab)
    wait(0.6)
    look(tab:lower() .. "-" .. state)
  end
  if locked then
    credits()
    key("Escape")
    await_ready("NewGameButton")
    return
  end

  click_when_ready("FlyersTab")
  for tile = 1, 12 do
    if not visible("FlyerTile#" .. tile) then break end
    click_when_ready("FlyerTile#" .. tile)
    wait(0.8)
    look("flyer-" .. tile)
    key("Escape")
    await_ready("FlyersTab")
  end

  click_when_ready("TalksTab")
  wait(0.5)
  click_when_ready("TalksPage/Viewport/Rows/Tiles/Tile#1")
  await("NextLine", 20)
  wait(2)
  look("talk")
  listen_until_ready("FlyersTab", 150)

  click_when_ready("DiaryTab")
  click_when_ready("OpenSketchbook")
  await_ready("LeaveStickerBook", 20)
  wait(0.8)
  look("sticker-book")
  click("Decorate")
  await_ready("GullSticker/Grip")
  look("sticker-tray")
  click("CloseTray")
  wait(0.5)
  click_when_ready("LeaveStickerBook")
  to_title()
end

local function title_screen()
  for _ = 1, 200 do
    if visible("DisclaimerCard/Body") then
      wait(1)
      look("disclaimer")
      break
    end
    if visible("NewGameButton") then break end
    wait(0.1)
  end
  to_title()
  wait(1)
  look("title")

  click("SettingsButton")
  await_ready("LanguageChoice")
  for _, tab in ipairs {"GeneralTab", "GraphicsTab", "AudioTab"} do
    click_when_ready(tab)
    wait(0.4)
    look("settings-" .. tab:lower())
  end
  click_when_ready("GeneralTab")
  click_when_ready("DateFormatChoice")
  wait(0.4)
  look("settings-list")
  key("Escape")
  wait(0.3)
  if visible("LanguageChoice") then key("Escape") end
  await_ready("NewGameButton")

  key("LeftCtrl+LeftShift+G")
  wait(0.6)
  look("cheats")
  key("Escape")
  await_ready("NewGameButton")
end

-- The first run asks for a language before anything else.
await_ready("Confirm")
look("language")
click_when_ready("Content/Language")
wait(0.4)
look("language-list")
click("Option0/Label")
click_when_ready("Confirm")

title_screen()
extras(true)
cheat("CheatUnlockGallery")
await_ready("NewGameButton")
extras(false)

reopen()
to_title()
speak("es")
reopen()
title_screen()
extras(false)
