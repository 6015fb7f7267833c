-- playtest: --size 1440x1080
-- playtest: --touch --size 2400x1080
-- The sticker book of the extras is decorated, grows, and is found as it was left after a restart.
require "support"
require "shift"
require "stickers"

local function open_sticker_book()
  to_title()
  click("ExtrasButton")
  click_when_ready("DiaryTab")
  click_when_ready("OpenSketchbook")
  await_ready("LeaveStickerBook")
  wait(0.7)
end

open_sticker_book()
local places = decorate()
click("NextPage")
wait(0.1)
shot("flip")
wait(0.5)
assert(not visible(NOTE), "the book has not grown")
click("LeaveStickerBook")
to_title()

restart()
open_sticker_book()
assert(not visible(NOTE), "the book did not open where it was left")
click("PreviousPage")
wait(0.6)
shot("kept")
assert_in_place(places)
