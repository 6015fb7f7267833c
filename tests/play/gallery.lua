-- The album: what is locked stays shut, and what is unlocked plays again. Then the credits.
-- playtest: --config cheat
require "support"
require "shift"

local function open_album()
  click_when_ready("ExtrasButton")
  click_when_ready("TalksTab")
  wait(0.5)
end

to_title()
open_album()
shot("locked")
assert(text("TalksPage/Viewport/Rows/Tiles/Tile/Print/Caption#1") == "???")
click("TalksPage/Viewport/Rows/Tiles/Tile#1")
wait(2)
assert(not visible("NextLine"), "a locked conversation played")
key("Escape")

wait(1)
cheat("Unlock the gallery")
open_album()
shot("talks")
click("First evening")
await("NextLine")
wait(1)
shot("replay")
while visible("NextLine") do click("NextLine") wait(0.4) end

click_when_ready("FlyersTab")
click_when_ready("FlyerTile#2")
wait(0.5)
shot("flyer")
key("Escape")
wait(0.5)
assert(visible("FlyersTab") and not visible("PutDown"))

click_when_ready("DiaryTab")
wait(0.5)
shot("sketchbook")

click_when_ready("OpenContents")
await_ready("ToCredits")
shot("contents")
click("ToCredits")
await("Postcard")
wait(5)
shot("credits-1")
key("Escape")
wait(12)
shot("credits-2")
assert(not visible("CloseCredits"))
await_ready("CloseCredits", 40)
shot("credits-end")
click("CloseCredits")
click_when_ready("ToScenes")
wait(1)
shot("scenes")
