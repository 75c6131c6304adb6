#pragma once
// Registers the widget holders of the idle screens for object templates, under their class names;
// the fields a template binds are those each holder declares with VELMORA_BIND. The game's widgets
// must be registered first. The battle screens' holders are registered with them.
void RegisterIdleScreenTypes();
// The daily popups' holders (sign-in, tasks, luck wheel, diamond shop, VIP, rating); called by the above.
void RegisterDailyScreenTypes();
