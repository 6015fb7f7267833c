-- The driver itself: it clicks through hit-testing, and refuses what a player could not reach.
-- playtest: --fixtures --scene covered-button
-- playtest: --fixtures --scene covered-button --touch --size 1024x768

local function assert_fails(reason, action, ...)
    local ok, message = pcall(action, ...)
    assert(not ok and message:find(reason, 1, true), message)
end

await_ready("Ring")
local bell = where("Ring")
assert(bell.interactable and bell.text == "Ring the bell")
assert_fails("'Curtain' is hidden", click, "Curtain")
assert_fails("'Knock' is not there", click, "Knock")

click({bell.x - 5, bell.y + 5})
assert(text("Answer") == "Silence")
click("Ring the bell")
assert(text("Answer") == "Ding")

assert_fails("is covered by 'Canvas/Curtain'", click, "Ring")
assert(not where("Ring").interactable)
