-- playtest: --overlay pair-day
-- The stickers beckon from the blank page that is offered for them, and only while it lies open: from a page with no
-- room for stickers, the button cannot be pressed, and does not beckon.
require "support"
require "shift"

new_game()
read_the_paper()
click("OpenBooth")
listen_until("SummaryContinue")
click_when_ready("SummaryContinue")
wait(1)
click_when_ready("SummaryContinue")
await("CloseDiary", 20)
-- The first press finishes the page's writing, the next offers the blank page.
for _ = 1, 10 do
  if visible("Decorate") then break end
  click_when_ready("CloseDiary")
  wait(1)
end

local function beckons() return visible("Decorate/Beckoning/Glow") end
await_ready("Decorate")
shot("blank-offered")
assert(beckons(), "the stickers do not beckon from the blank page")
click_when_ready("PreviousPage")
wait(1)
shot("written-spread")
assert(not where("Decorate").interactable and not beckons(), "a button that cannot be pressed beckons")
click_when_ready("NextPage")
wait(1)
assert(where("Decorate").interactable and beckons(), "the stickers no longer beckon from the blank page")
click("Decorate")
await_ready("GullSticker/Grip")
assert(not beckons(), "the stickers beckon once taken up")
