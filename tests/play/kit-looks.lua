-- playtest: --scene kit --overlay kit
-- The kit stays whole at every shape of screen and in both languages. With --shots, this is also its picture book.

local function assert_inside(size)
    for _, thing in ipairs(screen()) do
        local is_inside = thing.x > 0 and thing.y > 0 and thing.x + thing.w < size[1] and thing.y + thing.h < size[2]
        assert(is_inside, thing.path .. " reaches the edge of the screen")
    end
end

local function look(language)
    for _, size in ipairs {{1920, 1080}, {1920, 1200}, {1024, 768}, {2400, 1080}} do
        resize(size[1], size[2])
        click("OpenKit")
        await_ready("Explained")
        hover("Explained")
        await("Hint")
        assert_inside(size)
        shot(string.format("kit-%s-%dx%d", language, size[1], size[2]))
        press("Rust")
        shot(string.format("pressed-%s-%dx%d", language, size[1], size[2]))
        release()
        click("Ask")
        wait(0.4)
        shot(string.format("prompt-%s-%dx%d", language, size[1], size[2]))
        for _ = 1, 2 do
            key("Escape")
            wait(0.4)
        end
    end
end

await("OpenKit")
look("en")

click("OpenLanguage")
await_ready("Content/Language")
click("Content/Language")
await_ready("Español")
hover("Español")
shot("languages")
click("Español")
await("Confirmar")
key("Return")
wait(0.4)
look("es")

-- Last, as nothing in this scene takes it away again.
click("Load")
for _, size in ipairs {{1920, 1080}, {1920, 1200}, {1440, 1080}, {2400, 1080}} do
    resize(size[1], size[2])
    wait(0.6)
    assert_inside(size)
    shot(string.format("loading-es-%dx%d", size[1], size[2]))
end
