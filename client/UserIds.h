#pragma once
// The ids of the user for whom the table is played: both 1 in
// single-player, the logged-in user's once an online room group is chosen,
// 0 before either. The lobby screens set them; the client logic keys its
// per-user settings with them and its guides compare numid with the user
// they last acted for.

extern int brandid;
extern int numid;
