-- playtest: --scene kit --overlay kit
-- playtest: --scene kit --overlay kit --touch --size 1600x1200
-- Windows, prompts, keys and dragging, on a scene that has one of everything.

local function middle(target)
    local box = where(target)
    return {box.x + box.w / 2, box.y + box.h / 2}
end

local function is_near(a, b) return math.abs(a[1] - b[1]) < 2 and math.abs(a[2] - b[2]) < 2 end

await("OpenKit")

-- Each kind of transition moves its window, keeps it shown until it has closed, and ends in the same place twice.
for _, window in ipairs {"Kit", "PopUp", "Tween", "Waited", "Multiple"} do
    local rest
    for _ = 1, 2 do
        click("Open" .. window)
        wait(0.05)
        local early = middle("Close")
        wait(0.6)
        rest = rest or middle("Close")
        assert(not is_near(early, rest), window .. " did not move")
        assert(is_near(middle("Close"), rest), window .. " drifted")
        click("Close")
        assert(visible("Close"), window .. " closed at once")
        wait(0.6)
        assert(not visible("Close"), window .. " did not close")
    end
end

-- A prompt takes one answer, however often it is clicked.
click("OpenKit")
await_ready("Ask")
click("Ask")
wait(0.4)
local yes = middle("Answers/Yes")
click(yes)
click(yes)
wait(0.4)
assert(text("Answer") == "yes;", text("Answer"))

-- Escape reaches only the top window.
click("Ask")
wait(0.4)
key("Escape")
wait(0.4)
assert(text("Answer") == "yes;no;" and not visible("Body"))
assert(visible("Ask"), "Escape closed the window under the prompt too")

-- Blanks are no name.
click("Name")
wait(0.4)
click("Input")
type_text("  ")
assert(not where("Confirm/Face").interactable)
type_text("Odo")
click("Content/Confirm")
wait(0.4)
assert(text("Answer") == "  Odo", text("Answer"))
key("Escape")
wait(0.4)
assert(not visible("Ask"))

-- A drag stops at the edges of its area, and a drop on nothing goes back.
local start, mat = middle("Grip"), where("Mat")
press("Grip")
move {1, 1}
local grip = where("Grip")
assert(is_near({grip.x, grip.y}, {mat.x, mat.y}), "not held in the corner")
release()
assert(is_near(middle("Grip"), start))
local desk = where("Desk")
press("Grip")
move {desk.x + desk.w - 2, desk.y + desk.h - 2}
grip = where("Grip")
assert(is_near({grip.x + grip.w, grip.y + grip.h}, {mat.x + mat.w, mat.y + mat.h}), "not held in the far corner")
release()
assert(is_near(middle("Grip"), start))

-- A drop area lights up under the item, receives it, and hears it leave.
local tray = middle("Tray")
press("Grip")
move(tray)
assert(visible("Glow"))
release()
assert(text("Held") == "has token" and not visible("Glow"))
drag("Grip", start)
assert(text("Held") == "lost token")
