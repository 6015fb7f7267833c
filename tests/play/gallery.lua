-- The album: what is locked stays shut, and what is unlocked plays again. Then the credits.
-- playtest: --config cheat --touch --size 1440x1080
require "support"
require "shift"

local function open_album()
  click_when_ready("ExtrasButton")
  click_when_ready("TalksTab")
  wait(0.5)
end

to_title()
-- Opened on a wide screen, the album is wider, and as narrow as ever once the tablet has turned back to 4:3.
resize(2400, 1080)
open_album()
resize(1440, 1080)
click_when_ready("Gallery/Frame/Sheet/Close")
wait(1)
open_album()
shot("locked")
assert(text("TalksPage/Viewport/Rows/Tiles/Tile/Print/Caption#1") == "???")
click("TalksPage/Viewport/Rows/Tiles/Tile#1")
wait(2)
assert(not visible("NextLine"), "a locked conversation played")
key("Escape")

wait(1)
cheat("CheatUnlockGallery")
open_album()
shot("talks")
click("First evening")
await("NextLine")
wait(1)
shot("replay")
listen_until_ready("FlyersTab")
drag("Five lamps", "ScenesTab")
click_when_ready("The first bus") -- It asks how the vote went, which no game is there to say.
await("NextLine")
listen_until_ready("FlyersTab")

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

click_when_ready("ScenesPage/Viewport/Rows/Tiles/Tile#3")
await("NextCutscene", 20)
listen_until_ready("FlyersTab")
assert(where("ExitButton").enabled, "a scene replayed from the album left the title's way out locked")

click_when_ready("DiaryTab")
click_when_ready("OpenSketchbook")
wait(4)
assert(not visible("ExtrasButton"), "the sketchbook did not open")
