-- Every setting is changed on the title screen, and is still there after a restart.
-- playtest:
require "support"
require "shift"

local function choose(dropdown, option)
  click_when_ready(dropdown)
  click_when_ready(option)
end

-- Presses a slider at that share of its length.
local function slide(slider, share)
  local track = where(slider .. "/Groove")
  click {track.x + 1 + (track.w - 2) * share, track.y + track.h / 2}
end

local function open_settings()
  to_title()
  click("SettingsButton")
  await_ready("LanguageChoice")
end

open_settings()
assert(not visible("MainMenuButton"))
shot("general")
choose("DateFormatChoice", "YYYY MM DD")
slide("TextSpeed", 1)
slide("AutoWait", 0)
click("AutoContinue")
click("SwapLampHand")

click("AudioTab")
slide("MasterVolume", 0.5)
assert(hears("music/title"))
slide("MusicVolume", 0)
assert(not hears("music/title"), "the music was turned down to nothing, and plays on")
slide("EffectsVolume", 0.8)
slide("VoiceVolume", 0.3)
shot("audio")

click("GraphicsTab")
choose("FrameRateChoice", "No limit")
choose("ScreenModeChoice", "Borderless fullscreen")
choose("ResolutionChoice", "1280 x 720 (60 Hz)")
wait(0.1)
assert(where("ResumeButton").w < 300, "the resolution was not applied")
click("GeneralTab")
choose("LanguageChoice", "Español")
click("GraphicsTab")
assert(text("FrameRateChoice/Caption") == "Sin límite", "the options were not translated")
key("Escape")
wait(0.5)
assert(not visible("ResumeButton"))

restart()
open_settings()
assert(where("ResumeButton").w < 300, "the resolution was not restored")
assert(not hears("music/title"), "the music is back after a restart")
local PAGES = {
  {"GeneralTab", {["LanguageChoice/Caption"] = "Español", ["DateFormatChoice/Caption"] = "YYYY MM DD",
                  ["TextSpeed/Value"] = "10", ["AutoWait/Value"] = "1"}},
  {"AudioTab", {["MasterVolume/Value"] = "5", ["MusicVolume/Value"] = "0", ["EffectsVolume/Value"] = "8",
                ["VoiceVolume/Value"] = "3"}},
  {"GraphicsTab", {["ResolutionChoice/Caption"] = "1280 x 720 (60 Hz)", ["FrameRateChoice/Caption"] = "Sin límite",
                   ["ScreenModeChoice/Caption"] = "Completa sin bordes"}},
}
assert(visible("AutoContinue/Box/Tick"))
for _, page in ipairs(PAGES) do
  local tab, expected = table.unpack(page)
  click(tab)
  wait(0.2)
  for target, value in pairs(expected) do assert(text(target) == value, target .. " reads " .. text(target)) end
  shot("restored-" .. tab)
end
