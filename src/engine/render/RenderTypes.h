#pragma once
// Makes the drawing components known to object templates. Start-up calls it once (again is
// harmless). It needs no display: headless runs load the same templates.
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
