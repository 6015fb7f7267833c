-- Decorating a page, in the diary or in the sticker book. `require "stickers"` makes these global.

NOTE = "Añil <b>é"
local DOTS_WIDTH, HALF_PAGE = 564, 330

local function middle(target)
  local box = where(target)
  return box.x + box.w / 2, box.y + box.h / 2
end

-- Points are in design pixels from the spine of the open book, y down, so that they hold for any book on any screen.
local function frame()
  local dots = where("RightPages/BlankPage/Dots")
  local scale = dots.w / DOTS_WIDTH
  return dots.x + dots.w / 2 - HALF_PAGE * scale, dots.y + dots.h / 2, scale
end

local function on_book(x, y)
  local left, top, scale = frame()
  return {left + x * scale, top + y * scale}
end

local function place_of(target)
  local left, top, scale = frame()
  local x, y = middle(target)
  return {x = (x - left) / scale, y = (y - top) / scale, w = where(target).w / scale}
end

local function carry(target, to)
  drag(target, to)
  wait(0.4)
end

-- Places, moves, turns and takes back stickers on the right page, and writes a note. Returns where things lie.
function decorate()
  await_ready("Decorate")
  click("Decorate")
  await_ready("GullSticker/Grip")
  shot("tray")

  carry("GullSticker/Grip", on_book(200, -100))
  carry("GullSticker/Grip", on_book(220, -220))
  local upright = place_of("GullSticker/Grip")
  assert(math.abs(upright.x - 220) < 3 and math.abs(upright.y + 220) < 3, "the gull is not where it was put")
  carry("GullSticker/Knob", on_book(320, -320))
  assert(place_of("GullSticker/Grip").w > upright.w * 1.25, "the gull has not turned")

  carry("EelSticker/Grip", on_book(400, 20))
  assert(visible("RightArea/EelSticker"))
  carry("EelSticker/Grip", on_book(850, 100))
  assert(visible("Stickers/EelSticker"), "the eel is not back in the tray")

  carry("NotePad/Pad", on_book(120, 180))
  type_text(NOTE)
  shot("typing")
  key("Escape")
  carry("TeaSticker/Grip", on_book(420, -20))
  -- Two clicks 0.2 s apart, from click to click, are a double click, and turn a stepped sticker by a step. A press
  -- takes a frame to point and one to press, so the second click comes 9 + 3 frames after the first.
  local upright_tea = place_of("TeaSticker/Grip").w
  press("TeaSticker/Grip")
  release()
  wait(9 / 60)
  press("TeaSticker/Grip")
  release()
  wait(0.4)
  assert(place_of("TeaSticker/Grip").w > upright_tea * 1.1, "a double click 0.2 s long did not turn the tea")
  shot("decorated")

  click("CloseTray")
  wait(0.5)
  return {["GullSticker/Grip"] = place_of("GullSticker/Grip"), [NOTE] = place_of(NOTE)}
end

function assert_in_place(places)
  for target, before in pairs(places) do
    for measure, now in pairs(place_of(target)) do
      assert(math.abs(now - before[measure]) < 2, ("%s: %s was %d and is %d"):format(target, measure, before[measure] // 1, now // 1))
    end
  end
  assert(not visible("RightArea/EelSticker"))
end
